# Tests of the windows and the transport rules.
sonari_add_test(NAME app_play_rules_test CORE
  SOURCES play_rules_test.cpp
  LIBS sonari_app_core)

sonari_add_test(NAME app_main_play_test
  SOURCES main_play_test.cpp main_window_test.cpp tag_editor_window_test.cpp
    window_state_test.cpp tools_window_test.cpp mini_play_test.cpp main_meter_test.cpp
  LIBS sonari_app_ui sonari_platform_fake sonari_media_fake)

sonari_add_test(NAME app_window_magnets_test
  SOURCES window_magnets_test.cpp
  LIBS sonari_app_ui sonari_platform_fake sonari_media_fake)

sonari_add_test(NAME app_edge_hide_test
  SOURCES edge_hide_test.cpp
  LIBS sonari_app_ui sonari_platform_fake sonari_media_fake)

sonari_add_test(NAME app_shape_and_task_bar_test
  SOURCES shape_and_task_bar_test.cpp
  LIBS sonari_app_ui sonari_platform_fake sonari_media_fake)

sonari_add_test(NAME app_uncaught_test OWN_MAIN
  SOURCES uncaught_test.cpp
  LIBS sonari_app_ui)

sonari_add_test(NAME app_utility_menu_test CORE
  SOURCES utility_menu_test.cpp
  LIBS sonari_app_core sonari_platform_fake)

sonari_add_test(NAME app_about_test CORE
  SOURCES jpeg_picture_test.cpp about_credits_test.cpp
  LIBS sonari_app_core sonari_resources)

sonari_add_test(NAME app_mini_mode_test CORE
  SOURCES mini_mode_test.cpp
  LIBS sonari_app_core)
