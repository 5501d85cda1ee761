# Eigen and LAPACK: oracles in the tests, peers in the benchmarks. The library itself uses neither.
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
find_library(LAPACKE_LIBRARY lapacke REQUIRED)
find_library(OPENBLAS_LIBRARY openblas REQUIRED)

add_library(oktm_peers INTERFACE)
target_link_libraries(oktm_peers INTERFACE Eigen3::Eigen ${LAPACKE_LIBRARY} ${OPENBLAS_LIBRARY})
target_link_options(oktm_peers INTERFACE LINKER:--as-needed)
