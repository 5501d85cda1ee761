/*
 * Transposes a 2 × 3 matrix through the library; exits with zero if that worked.
 */
#include <oktm.h>

int main(void) {
    const float a[2][3] = {{1, 2, 3}, {4, 5, 6}};
    float t[3][2];
    const OktResult status =
        oktmTranspose_m_32f(a[0], sizeof a[0], sizeof(float), 3, 2, t[0], sizeof t[0], sizeof(float));
    return status != oktStatusOk || t[2][0] != 3 || t[0][1] != 4;
}
