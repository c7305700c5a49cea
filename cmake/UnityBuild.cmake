# The test script builds in unity batches (several sources per compiler run,
# -DCMAKE_UNITY_BUILD=ON), which more than halves a cold build: most of a
# source's compile time goes to the headers it shares with its neighbours.
# A source whose file-local helpers share a name with a neighbour's compiles
# on its own.
function(rg_compile_alone target)
  foreach(source ${ARGN})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${source} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(rg_unity_exceptions)
  rg_compile_alone(rg_engine_core engine/core/render/ShapeRenderer.cpp)
  rg_compile_alone(rg_services services/localization/LocalizeDictionary.cpp)
  rg_compile_alone(rg_presentation presentation/ModelPose.cpp presentation/EffectLooks.cpp presentation/GroundPattern.cpp presentation/ShapeMotion.cpp)
  rg_compile_alone(rg_views views/screens/SelectedRogueLikeView.cpp views/screens/DrawView.cpp views/screens/GameOverView.cpp views/screens/SkillCollectionView.cpp)
  rg_compile_alone(rg_combat combat/SkillDescription.cpp combat/SkillLogic.cpp combat/SkillLogicTable.cpp)
  rg_compile_alone(rg_base base/Util.cpp)
  if(RG_BUILD_TESTS)
    rg_compile_alone(test_battle_ui tests/views/battle_ui/AimMarkerTest.cpp)
    rg_compile_alone(test_engine_physics tests/engine/core/physics/SegmentCastTest.cpp)
    rg_compile_alone(test_engine_text tests/engine/core/text/TextFitTest.cpp)
    rg_compile_alone(test_localization tests/services/localization/LabelLocalizationTest.cpp)
    if(TARGET test_backend_sdl)
      rg_compile_alone(test_backend_sdl tests/engine/backends/sdl/SdlSceneTest.cpp)
    endif()
  endif()
endfunction()
