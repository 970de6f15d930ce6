# What differs from build to build. The README explains each.
set(QUILL_APPLICATION_ID "org.example.quillhaven" CACHE STRING "Names the save and the application")
set(QUILL_SERVER "" CACHE STRING "Scheme and host of the maker's server; empty for none")
set(QUILL_WEBSITE_URL "https://example.org/" CACHE STRING "The maker's website")
set(QUILL_PRIVACY_URL "https://example.org/privacy/ja" CACHE STRING "The privacy policy")
set(QUILL_TWITTER_URL "https://example.org/twitter" CACHE STRING "The maker's Twitter page")
set(QUILL_INSTAGRAM_URL "https://example.org/instagram" CACHE STRING "The maker's Instagram page")
set(QUILL_BANNER_UNIT "house-banner" CACHE STRING "Ad unit of the banner; empty for none")
set(QUILL_INTERSTITIAL_UNIT "house-interstitial" CACHE STRING "Ad unit of the interstitial; empty for none")
set(QUILL_REWARDED_UNIT "house-rewarded" CACHE STRING "Ad unit of the rewarded video; empty for none")

if(NOT QUILL_APPLICATION_ID MATCHES "^[A-Za-z0-9][A-Za-z0-9._-]*$")
  message(FATAL_ERROR "QUILL_APPLICATION_ID names a file: use letters, digits, '.', '_' and '-'")
endif()

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# GCC 12 finds overlaps that aren't there in std::string's own code, hence -Wno-restrict.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-restrict)

option(QUILL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUILL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
