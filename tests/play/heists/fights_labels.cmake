# Read by ctest once the tests of play_heists are listed, and gives the fair fights a label of their own.
set(fair_fights ${play_heists_TESTS})
list(FILTER fair_fights INCLUDE REGEX "^(Fights|LongOdds)\\.")
if(fair_fights)
  set_tests_properties(${fair_fights} PROPERTIES LABELS "heists;fights")
endif()
