# TEMPORARY while the floors are cut apart: links that still run upward.
target_link_libraries(rg_base PUBLIC rg_app)
target_link_libraries(rg_services PUBLIC rg_views)
target_link_libraries(rg_presentation PUBLIC rg_combat)
target_link_libraries(rg_combat PUBLIC rg_views rg_app)
target_link_libraries(rg_meta PUBLIC rg_views)
