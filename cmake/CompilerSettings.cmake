# Settings for every target of this project. They reach no project that adds this one as a subdirectory.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE AND PROJECT_IS_TOP_LEVEL AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra)
if(OKTM_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(OKTM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Og -g1)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(OKTM_CHECKED_BUILD)
endif()

# For code that includes the headers under src/. Every operation rounds by itself: no contraction, never fast-math.
# Calls are built from flat argument lists by brace elision, and those of single objects leave out their count.
add_library(oktm_internals INTERFACE)
target_include_directories(oktm_internals INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(oktm_internals INTERFACE -mavx -ffp-contract=off -fno-math-errno -Wno-missing-braces
                                                -Wno-missing-field-initializers)
# g++ 12 vectorises loops over unaligned elements (frame/view.h) as if source and destination could not overlap in part,
# which changes results that are promised element by element. Kernels that want registers say so themselves.
target_compile_options(oktm_internals INTERFACE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fno-tree-loop-vectorize>)
