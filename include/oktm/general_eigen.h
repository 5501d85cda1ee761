/*
 * Eigenvalues and eigenvectors of general real matrices. Included by <oktm.h>; it can also be included alone.
 *
 * S is the source, `order` x `order`; n stands for `order`. The method is Householder reduction to Hessenberg form and
 * the double-shift QR iteration, without balancing. A very small or very large matrix is scaled by a power of two.
 *
 * Eigenvalues. Eigenvalue j of object i is eigenvaluesReal[i*n + j] + I*eigenvaluesImag[i*n + j]; both arrays are dense
 * in every layout. They are not sorted. A complex pair takes two adjacent positions, the positive imaginary part first.
 * The four groups of functions below round differently: their results need not agree in the last bits, in the signs of
 * the vectors, or in the order of the eigenvalues.
 *
 * Eigenvectors. Column j of a destination belongs to eigenvalue j. For a pair at j and j + 1, columns j and j + 1 hold
 * a and b, the two parts of one complex vector, and L below is eigenvalue j. THE NAMES REFER TO THE TRANSPOSE OF S:
 *
 *                   real eigenvalue     complex pair
 *   rightVectors    S^T * d = L * d     S^T * (a + I*b) = L * (a + I*b)
 *   leftVectors     S   * u = L * u     S   * (a - I*b) = L * (a - I*b)
 *
 * So for the usual S*u = L*u take leftVectors, or exchange the source's two strides and take rightVectors. Every vector
 * has Euclidean length 1. The largest component of a complex vector is real up to rounding, and of either sign. In 32f
 * the length comes from the processor's reciprocal-root estimate, refined once: it is 1 within a few units in the last
 * place, and the last bits differ between processor models. A defective matrix gives nearly parallel columns. From
 * order 17 on, the last bits of the eigenvector functions' results also depend on the address of the work buffer modulo
 * 32, and so on whether the call is split over threads.
 *
 * Checks, in this order: null pointers (workBuffer too, even where it is not used), order, count, the source's offset,
 * its strides, the destinations' offsets, their strides.
 *
 * Data errors. An object that fails has no eigenvector written.
 *   oktStatusNoConvergence         30*n sweeps did not suffice. The eigenvalues that were found are written; they are
 *                                  the last ones, and the other positions are untouched. Also, with all eigenvalues
 *                                  written: the right vector of a complex pair vanished.
 *   oktStatusEigenvectorBreakdown  a complex pair could not be told from another eigenvalue. All eigenvalues are
 *                                  written.
 * In an array, a failure ends the call, or the slice of its thread: later objects are untouched.
 * NaN and infinity are not looked for. The call ends, with oktStatusNoConvergence or with oktStatusOk, and they spread
 * through its results.
 */
#ifndef OKTM_GENERAL_EIGEN_H
#define OKTM_GENERAL_EIGEN_H

#include "core.h"

#ifdef __cplusplus
extern "C" {
#endif

/*
 * *sizeBytes = the size of workBuffer in bytes, not elements: n*(n + 5) elements for oktmEigenValues and n*(3*n + 5)
 * for the functions that also find vectors, so that the four queries store
 *   oktmEigenValuesGetBufSize_32f          4*n*(n + 5) bytes
 *   oktmEigenValuesGetBufSize_64f          8*n*(n + 5) bytes
 *   oktmEigenValuesVectorsGetBufSize_32f   4*n*(3*n + 5) bytes
 *   oktmEigenValuesVectorsGetBufSize_64f   8*n*(3*n + 5) bytes
 * One buffer serves all the objects of a call.
 * oktStatusBadSize also if the size does not fit an int; nothing is stored then.
 */
OktResult oktmEigenValuesGetBufSize_32f(int order, int* sizeBytes);
OktResult oktmEigenValuesGetBufSize_64f(int order, int* sizeBytes);
OktResult oktmEigenValuesVectorsGetBufSize_32f(int order, int* sizeBytes);
OktResult oktmEigenValuesVectorsGetBufSize_64f(int order, int* sizeBytes);

/*
 * The eigenvalues of src.
 * A subdiagonal element counts as zero up to the machine epsilon, whatever the size of its neighbours. A matrix whose
 * elements are all well below 1 (down to 2^-12 in 32f, 2^-26 in 64f) therefore loses digits: scale it up first, or use
 * a function that finds vectors.
 */
OktResult oktmEigenValues_m_32f(const float* src, int srcRowStride, int srcElementStride, float* eigenvaluesReal,
                                float* eigenvaluesImag, int order, float* workBuffer);
OktResult oktmEigenValues_m_32f_P(const float* const* src, int srcPointerOffset, float* eigenvaluesReal,
                                  float* eigenvaluesImag, int order, float* workBuffer);
OktResult oktmEigenValues_m_64f(const double* src, int srcRowStride, int srcElementStride, double* eigenvaluesReal,
                                double* eigenvaluesImag, int order, double* workBuffer);
OktResult oktmEigenValues_m_64f_P(const double* const* src, int srcPointerOffset, double* eigenvaluesReal,
                                  double* eigenvaluesImag, int order, double* workBuffer);
OktResult oktmEigenValues_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                 float* eigenvaluesReal, float* eigenvaluesImag, int order, int count,
                                 float* workBuffer);
OktResult oktmEigenValues_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                   int srcElementStride, float* eigenvaluesReal, float* eigenvaluesImag, int order,
                                   int count, float* workBuffer);
OktResult oktmEigenValues_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                   float* eigenvaluesReal, float* eigenvaluesImag, int order, int count,
                                   float* workBuffer);
OktResult oktmEigenValues_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                 double* eigenvaluesReal, double* eigenvaluesImag, int order, int count,
                                 double* workBuffer);
OktResult oktmEigenValues_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                   int srcElementStride, double* eigenvaluesReal, double* eigenvaluesImag, int order,
                                   int count, double* workBuffer);
OktResult oktmEigenValues_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                   double* eigenvaluesReal, double* eigenvaluesImag, int order, int count,
                                   double* workBuffer);

/*
 * The eigenvalues of src with both sets of eigenvectors. Neither set is written unless both were found.
 * Given the same work buffer, an object of an array gets the same bits as from the function on one matrix.
 * In place: either destination may be src. If the two destinations are the same, it receives leftVectors.
 */
OktResult oktmEigenValuesVectors_m_32f(const float* src, int srcRowStride, int srcElementStride, float* rightVectors,
                                       int rightVectorsRowStride, int rightVectorsElementStride, float* leftVectors,
                                       int leftVectorsRowStride, int leftVectorsElementStride, float* eigenvaluesReal,
                                       float* eigenvaluesImag, int order, float* workBuffer);
OktResult oktmEigenValuesVectors_m_32f_P(const float* const* src, int srcPointerOffset, float* const* rightVectors,
                                         int rightVectorsPointerOffset, float* const* leftVectors,
                                         int leftVectorsPointerOffset, float* eigenvaluesReal, float* eigenvaluesImag,
                                         int order, float* workBuffer);
OktResult oktmEigenValuesVectors_m_64f(const double* src, int srcRowStride, int srcElementStride, double* rightVectors,
                                       int rightVectorsRowStride, int rightVectorsElementStride, double* leftVectors,
                                       int leftVectorsRowStride, int leftVectorsElementStride, double* eigenvaluesReal,
                                       double* eigenvaluesImag, int order, double* workBuffer);
OktResult oktmEigenValuesVectors_m_64f_P(const double* const* src, int srcPointerOffset, double* const* rightVectors,
                                         int rightVectorsPointerOffset, double* const* leftVectors,
                                         int leftVectorsPointerOffset, double* eigenvaluesReal, double* eigenvaluesImag,
                                         int order, double* workBuffer);
OktResult oktmEigenValuesVectors_ma_32f(const float* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        float* rightVectors, int rightVectorsObjectStride, int rightVectorsRowStride,
                                        int rightVectorsElementStride, float* leftVectors, int leftVectorsObjectStride,
                                        int leftVectorsRowStride, int leftVectorsElementStride, float* eigenvaluesReal,
                                        float* eigenvaluesImag, int order, int count, float* workBuffer);
OktResult oktmEigenValuesVectors_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                          int srcElementStride, float* const* rightVectors,
                                          int rightVectorsPointerOffset, int rightVectorsRowStride,
                                          int rightVectorsElementStride, float* const* leftVectors,
                                          int leftVectorsPointerOffset, int leftVectorsRowStride,
                                          int leftVectorsElementStride, float* eigenvaluesReal, float* eigenvaluesImag,
                                          int order, int count, float* workBuffer);
OktResult oktmEigenValuesVectors_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                          float* const* rightVectors, int rightVectorsPointerOffset,
                                          int rightVectorsObjectStride, float* const* leftVectors,
                                          int leftVectorsPointerOffset, int leftVectorsObjectStride,
                                          float* eigenvaluesReal, float* eigenvaluesImag, int order, int count,
                                          float* workBuffer);
OktResult oktmEigenValuesVectors_ma_64f(const double* src, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        double* rightVectors, int rightVectorsObjectStride, int rightVectorsRowStride,
                                        int rightVectorsElementStride, double* leftVectors, int leftVectorsObjectStride,
                                        int leftVectorsRowStride, int leftVectorsElementStride, double* eigenvaluesReal,
                                        double* eigenvaluesImag, int order, int count, double* workBuffer);
OktResult oktmEigenValuesVectors_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                          int srcElementStride, double* const* rightVectors,
                                          int rightVectorsPointerOffset, int rightVectorsRowStride,
                                          int rightVectorsElementStride, double* const* leftVectors,
                                          int leftVectorsPointerOffset, int leftVectorsRowStride,
                                          int leftVectorsElementStride, double* eigenvaluesReal,
                                          double* eigenvaluesImag, int order, int count, double* workBuffer);
OktResult oktmEigenValuesVectors_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                          double* const* rightVectors, int rightVectorsPointerOffset,
                                          int rightVectorsObjectStride, double* const* leftVectors,
                                          int leftVectorsPointerOffset, int leftVectorsObjectStride,
                                          double* eigenvaluesReal, double* eigenvaluesImag, int order, int count,
                                          double* workBuffer);

/*
 * The eigenvalues of src with leftVectors, whose columns satisfy S*u = L*u.
 * Only the first 2*n*n + 3*n elements of workBuffer are touched.
 * In place: leftVectors may be src.
 */
OktResult oktmEigenValuesVectorsLeft_m_32f(const float* src, int srcRowStride, int srcElementStride, float* leftVectors,
                                           int leftVectorsRowStride, int leftVectorsElementStride,
                                           float* eigenvaluesReal, float* eigenvaluesImag, int order,
                                           float* workBuffer);
OktResult oktmEigenValuesVectorsLeft_m_32f_P(const float* const* src, int srcPointerOffset, float* const* leftVectors,
                                             int leftVectorsPointerOffset, float* eigenvaluesReal,
                                             float* eigenvaluesImag, int order, float* workBuffer);
OktResult oktmEigenValuesVectorsLeft_m_64f(const double* src, int srcRowStride, int srcElementStride,
                                           double* leftVectors, int leftVectorsRowStride, int leftVectorsElementStride,
                                           double* eigenvaluesReal, double* eigenvaluesImag, int order,
                                           double* workBuffer);
OktResult oktmEigenValuesVectorsLeft_m_64f_P(const double* const* src, int srcPointerOffset, double* const* leftVectors,
                                             int leftVectorsPointerOffset, double* eigenvaluesReal,
                                             double* eigenvaluesImag, int order, double* workBuffer);
OktResult oktmEigenValuesVectorsLeft_ma_32f(const float* src, int srcObjectStride, int srcRowStride,
                                            int srcElementStride, float* leftVectors, int leftVectorsObjectStride,
                                            int leftVectorsRowStride, int leftVectorsElementStride,
                                            float* eigenvaluesReal, float* eigenvaluesImag, int order, int count,
                                            float* workBuffer);
OktResult oktmEigenValuesVectorsLeft_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                              int srcElementStride, float* const* leftVectors,
                                              int leftVectorsPointerOffset, int leftVectorsRowStride,
                                              int leftVectorsElementStride, float* eigenvaluesReal,
                                              float* eigenvaluesImag, int order, int count, float* workBuffer);
OktResult oktmEigenValuesVectorsLeft_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                              float* const* leftVectors, int leftVectorsPointerOffset,
                                              int leftVectorsObjectStride, float* eigenvaluesReal,
                                              float* eigenvaluesImag, int order, int count, float* workBuffer);
OktResult oktmEigenValuesVectorsLeft_ma_64f(const double* src, int srcObjectStride, int srcRowStride,
                                            int srcElementStride, double* leftVectors, int leftVectorsObjectStride,
                                            int leftVectorsRowStride, int leftVectorsElementStride,
                                            double* eigenvaluesReal, double* eigenvaluesImag, int order, int count,
                                            double* workBuffer);
OktResult oktmEigenValuesVectorsLeft_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                              int srcElementStride, double* const* leftVectors,
                                              int leftVectorsPointerOffset, int leftVectorsRowStride,
                                              int leftVectorsElementStride, double* eigenvaluesReal,
                                              double* eigenvaluesImag, int order, int count, double* workBuffer);
OktResult oktmEigenValuesVectorsLeft_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                              double* const* leftVectors, int leftVectorsPointerOffset,
                                              int leftVectorsObjectStride, double* eigenvaluesReal,
                                              double* eigenvaluesImag, int order, int count, double* workBuffer);

/*
 * The eigenvalues of src with rightVectors, whose columns satisfy S^T*d = L*d.
 * Only the first 2*n*n + 3*n elements of workBuffer are touched.
 * In place: rightVectors may be src.
 */
OktResult oktmEigenValuesVectorsRight_m_32f(const float* src, int srcRowStride, int srcElementStride,
                                            float* rightVectors, int rightVectorsRowStride,
                                            int rightVectorsElementStride, float* eigenvaluesReal,
                                            float* eigenvaluesImag, int order, float* workBuffer);
OktResult oktmEigenValuesVectorsRight_m_32f_P(const float* const* src, int srcPointerOffset, float* const* rightVectors,
                                              int rightVectorsPointerOffset, float* eigenvaluesReal,
                                              float* eigenvaluesImag, int order, float* workBuffer);
OktResult oktmEigenValuesVectorsRight_m_64f(const double* src, int srcRowStride, int srcElementStride,
                                            double* rightVectors, int rightVectorsRowStride,
                                            int rightVectorsElementStride, double* eigenvaluesReal,
                                            double* eigenvaluesImag, int order, double* workBuffer);
OktResult oktmEigenValuesVectorsRight_m_64f_P(const double* const* src, int srcPointerOffset,
                                              double* const* rightVectors, int rightVectorsPointerOffset,
                                              double* eigenvaluesReal, double* eigenvaluesImag, int order,
                                              double* workBuffer);
OktResult oktmEigenValuesVectorsRight_ma_32f(const float* src, int srcObjectStride, int srcRowStride,
                                             int srcElementStride, float* rightVectors, int rightVectorsObjectStride,
                                             int rightVectorsRowStride, int rightVectorsElementStride,
                                             float* eigenvaluesReal, float* eigenvaluesImag, int order, int count,
                                             float* workBuffer);
OktResult oktmEigenValuesVectorsRight_ma_32f_L(const float* const* src, int srcPointerOffset, int srcRowStride,
                                               int srcElementStride, float* const* rightVectors,
                                               int rightVectorsPointerOffset, int rightVectorsRowStride,
                                               int rightVectorsElementStride, float* eigenvaluesReal,
                                               float* eigenvaluesImag, int order, int count, float* workBuffer);
OktResult oktmEigenValuesVectorsRight_ma_32f_P(const float* const* src, int srcPointerOffset, int srcObjectStride,
                                               float* const* rightVectors, int rightVectorsPointerOffset,
                                               int rightVectorsObjectStride, float* eigenvaluesReal,
                                               float* eigenvaluesImag, int order, int count, float* workBuffer);
OktResult oktmEigenValuesVectorsRight_ma_64f(const double* src, int srcObjectStride, int srcRowStride,
                                             int srcElementStride, double* rightVectors, int rightVectorsObjectStride,
                                             int rightVectorsRowStride, int rightVectorsElementStride,
                                             double* eigenvaluesReal, double* eigenvaluesImag, int order, int count,
                                             double* workBuffer);
OktResult oktmEigenValuesVectorsRight_ma_64f_L(const double* const* src, int srcPointerOffset, int srcRowStride,
                                               int srcElementStride, double* const* rightVectors,
                                               int rightVectorsPointerOffset, int rightVectorsRowStride,
                                               int rightVectorsElementStride, double* eigenvaluesReal,
                                               double* eigenvaluesImag, int order, int count, double* workBuffer);
OktResult oktmEigenValuesVectorsRight_ma_64f_P(const double* const* src, int srcPointerOffset, int srcObjectStride,
                                               double* const* rightVectors, int rightVectorsPointerOffset,
                                               int rightVectorsObjectStride, double* eigenvaluesReal,
                                               double* eigenvaluesImag, int order, int count, double* workBuffer);

#ifdef __cplusplus
}
#endif

#endif
