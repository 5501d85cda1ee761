/* Fits a parabola to each of many short series of measurements, every series sampled at times of its own. */
#include <oktm.h>

#include <math.h>
#include <stdio.h>

enum { count = 100000, samples = 8, terms = 3 };

/* Static because of its size: 100000 * 8 * 3 doubles take 19.2 MB, more than a usual stack holds. */
static double design[count][samples][terms]; /* rows (1, t, t^2) */
static double heights[count][samples];
static double fits[count][terms];

static const double gravity = 9.81;

/* Whole speeds from 5 to 24, repeating every 20 throws. */
static double launchSpeed(int i) { return 5 + i % 20; }

static void measureThrows(void) {
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < samples; ++k) {
            /* The sine shifts each time by at most 0.03, so neighbouring samples stay at least
               0.04 apart. Distinct times keep the three columns independent. */
            const double t = 0.1 * k + 0.03 * sin(i + 7.0 * k);
            design[i][k][0] = 1;
            design[i][k][1] = t;
            design[i][k][2] = t * t;
            heights[i][k] = 2 + launchSpeed(i) * t - gravity / 2 * t * t;
        }
    }
}

static OktResult fitAll(void) {
    const int matrix = sizeof design[0], row = sizeof design[0][0], element = sizeof(double);
    double* const a = &design[0][0][0];
    double work[samples];

    /* Each design matrix is replaced by its QR factor. */
    const OktResult status =
        oktmQRDecomp_ma_64f(a, matrix, row, element, work, a, matrix, row, element, terms, samples, count);
    /* The substitution needs the factors of all matrices, so a failed factorisation ends the fit
       here. */
    if (status != oktStatusOk)
        return status;
    /* One call solves every series: its 8 heights go in and its 3 coefficients come out. */
    return oktmQRBackSubst_mava_64f(a, matrix, row, element, work, &heights[0][0], sizeof heights[0], element,
                                    &fits[0][0], sizeof fits[0], element, terms, samples, count);
}

int main(void) {
    measureThrows();
    const OktResult status = fitAll();

    /* The heights follow 2 + v*t - g/2*t^2, so fits[i][1] is the speed and -2 * fits[i][2] the
       gravity: -4.905 gives 9.81. */
    int right = 0;
    for (int i = 0; i < count; ++i)
        right += fabs(fits[i][1] - launchSpeed(i)) < 1e-10 && fabs(-2 * fits[i][2] - gravity) < 1e-10;
    printf("%s fitted %d throws with status %d.\n", oktmGetLibVersion()->libraryName, count, status);
    printf("The first is h = %.2f %+.2f t %+.3f t^2.\n", fits[0][0], fits[0][1], fits[0][2]);
    printf("%d of them give the true launch speed and gravity to 1e-10.\n", right);
    return status != oktStatusOk || right != count;
}
