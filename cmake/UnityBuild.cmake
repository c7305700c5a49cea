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
  rg_compile_alone(rg_game
    localization/LocalizeDictionary.cpp
    presentation/EffectLooks.cpp presentation/GroundPattern.cpp presentation/ShapeMotion.cpp
    screens/DrawView.cpp screens/GameOverView.cpp screens/SkillCollectionView.cpp
    skills/SkillDescription.cpp skills/SkillLogic.cpp skills/SkillLogicTable.cpp skills/Util.cpp)
  if(RG_BUILD_TESTS)
    rg_compile_alone(test_battle_ui tests/battle_ui/AimMarkerTest.cpp)
    rg_compile_alone(test_engine_physics tests/engine/core/physics/SegmentCastTest.cpp)
    rg_compile_alone(test_engine_text tests/engine/core/text/TextFitTest.cpp)
    rg_compile_alone(test_localization tests/localization/LabelLocalizationTest.cpp)
    if(TARGET test_backend_sdl)
      rg_compile_alone(test_backend_sdl tests/engine/backends/sdl/SdlSceneTest.cpp)
    endif()
  endif()
endfunction()
