/*
 * What all functions share. Included by <oktm.h>; it can also be included alone.
 *
 * Names: oktm<Operation>_<operands>_<type>[_<layout>]
 *   operands  the sources from left to right: m matrix, t matrix used as its transpose, v vector, c constant.
 *             An a after a letter makes that operand an array of `count` objects.
 *   type      32f float, 64f double.
 *   layout    none, _L or _P.
 *
 * Layouts. Element (r, c) of object i lies at the byte address
 *   standard               data + i*objectStride + r*rowStride + c*elementStride
 *   _L, object pointers    table[i] + pointerOffset + r*rowStride + c*elementStride
 *   _P, element pointers   table[r*width + c] + pointerOffset + i*objectStride     (width of the matrix as stored)
 * A vector is a matrix of one row. The single operands of an _L function, and the constant array of a _P function,
 * are in the standard layout. An operand without strides in the argument list is dense.
 *
 * Arguments. Strides and offsets count bytes. A stride is a positive multiple of the element size, an offset a
 * non-negative one. Addresses are formed in 64 bits, so an array may span any distance, and data need no alignment.
 * Table entries are not tested, and neither is overlap: each operation says which in-place uses it supports. A call
 * with several bad arguments reports the first in its own fixed order, for most functions: null pointers, count,
 * sizes, size mismatch, strides, offsets.
 *
 * Threads. Large array calls are split into contiguous slices over up to omp_get_max_threads() threads, which compute
 * under the caller's rounding mode; in the child of a fork() every call runs on its calling thread. Any number of
 * threads may call the library at once.
 */
#ifndef OKTM_CORE_H
#define OKTM_CORE_H

#ifdef __cplusplus
extern "C" {
#endif

/* One of the twelve statuses below. */
typedef int OktResult;

enum {
    oktStatusOk = 0,

    /* Argument errors: nothing has been written. */
    oktStatusNullPointer = -8,    /* a pointer or a pointer table is null */
    oktStatusBadSize = -6,        /* width, height, length or order is below 1 */
    oktStatusBadCount = -203,     /* count is below 1 */
    oktStatusBadStride = -182,    /* a stride is not a positive multiple of the element size */
    oktStatusBadOffset = -202,    /* a pointerOffset is not a non-negative multiple of the element size */
    oktStatusSizeMismatch = -204, /* the sizes of the operands do not fit the operation */

    /* Data errors: an array call stops at the failing object. In a call that is split over threads, only the slice
       that holds the object stops. Each operation says what the failing object's outputs hold. */
    oktStatusSingular = -195,            /* a matrix is singular within the operation's threshold */
    oktStatusZeroDivisor = -10,          /* a divisor fell below its threshold */
    oktStatusNotPositiveDefinite = -179, /* a Cholesky pivot is not above its threshold */
    oktStatusNoConvergence = -205,       /* an eigen solver could not finish its iteration */
    oktStatusEigenvectorBreakdown = -2   /* the eigenvector substitution met a block that it cannot solve */
};

typedef struct OktVersionRecord {
    int majorVersion;
    int minorVersion;
    int updateVersion;
    int buildNumber;
    char cpuTag[4]; /* the processor variant, padded with zero bytes */
    const char* libraryName;
    const char* versionText;
    const char* buildDateText;
} OktVersionRecord;

/* The version of the library that is loaded. The record is constant and belongs to the library. */
const OktVersionRecord* oktmGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif
