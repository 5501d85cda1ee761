/*
 * oktm: arithmetic on small matrices and vectors, singly or in arrays, on data that stays where it lies.
 *
 * This is the one header to include, from C99 or C++. oktm/core.h explains the names, the layouts and the statuses
 * that all functions share; each of the others describes one family of operations.
 */
#ifndef OKTM_H
#define OKTM_H

#include "oktm/cholesky.h"
#include "oktm/core.h"
#include "oktm/elementwise.h"
#include "oktm/general_eigen.h"
#include "oktm/geometry.h"
#include "oktm/lu.h"
#include "oktm/matrix_product.h"
#include "oktm/move.h"
#include "oktm/norm.h"
#include "oktm/qr.h"
#include "oktm/symmetric_eigen.h"
#include "oktm/vector_product.h"

#endif
