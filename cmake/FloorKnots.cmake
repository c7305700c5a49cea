# TEMPORARY while the floors are cut apart: links that still run upward.
target_link_libraries(rg_data PUBLIC rg_combat)
