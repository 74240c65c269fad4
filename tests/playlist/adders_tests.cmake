# Tests of the ways songs are added: files dialog, folder scan, drop, list file.
sonari_add_test(NAME playlist_adders_test CORE
  SOURCES adders_test.cpp
  LIBS sonari_playlist_core sonari_platform_fake)
