# What differs from one publisher's build to another's. Give a setting its value with -DVORMELIND_<NAME>=...

function(setting name default meaning)
  set(VORMELIND_${name} "${default}" CACHE STRING "${meaning}")
  set(BUILD_SETTINGS "${BUILD_SETTINGS}inline constexpr std::string_view ${name} = R\"~(${VORMELIND_${name}})~\";\n"
      PARENT_SCOPE)
endfunction()

set(VORMELIND_BARS_COLOUR 000000 CACHE STRING "The colour of the bars round the picture, as RRGGBB")

setting(STORE_PAGE "" "The address that the rating prompt opens")
setting(SOCIAL_APP_LINK "" "The maker's page as a link into a social network's app")
setting(SOCIAL_WEB_ADDRESS "" "The same page on the web")

setting(PROMOTION_TOKEN "" "The application token of the cross-promotion client")
setting(PROMOTION_SECRET "" "The application secret of the cross-promotion client")
setting(INTERSTITIAL_APP_ID "" "The application id of the interstitial client")
setting(INTERSTITIAL_SIGNATURE "" "The application signature of the interstitial client")

foreach(chapter 1 2 3)
  setting(ACHIEVEMENT_CHAPTER_${chapter} chapter_${chapter} "The achievement for finishing chapter ${chapter}")
  setting(LEADERBOARD_CHAPTER_${chapter} steps_${chapter} "The leaderboard of chapter ${chapter}")
endforeach()
foreach(count 25 50)
  setting(ACHIEVEMENT_POPSICLES_${count} popsicles_${count} "The achievement for taking ${count} popsicles")
endforeach()

setting(CREDITS_RIGHTS "(C) 2026 TAMBLEWICK" "The notice of rights")
setting(CREDITS_SUPPORT "HELP@TAMBLEWICK.EXAMPLE" "The support e-mail address")
setting(CREDITS_WEB "WWW.TAMBLEWICK.EXAMPLE" "The maker's web address")
setting(CREDITS_PROGRAMMING TAMBLEWICK "Who is credited for programming and artwork")
setting(CREDITS_MUSIC TAMBLEWICK "Who is credited for music")
setting(CREDITS_LOCALISATION TAMBLEWICK "The firm that is credited for localisation")
setting(CREDITS_TRANSLATOR_1 TAMBLEWICK "The first person who is credited for localisation")
setting(CREDITS_TRANSLATOR_2 TAMBLEWICK "The second person who is credited for localisation")
setting(CREDITS_THANKS TAMBLEWICK "Who is thanked")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
