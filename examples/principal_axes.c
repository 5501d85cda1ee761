/* Finds the principal axes of rigid bodies whose inertia tensors lie inside an array of structs, and stay there. */
#include <oktm.h>

#include <math.h>
#include <stdio.h>

enum { count = 10000 };

static struct Body {
    int id;
    double mass;
    double inertia[3][3];
    double axes[3][3]; /* one axis in each column */
} bodies[count];

static double moments[count][3];

/* A body with the principal moments 3, 2 and 1, turned about z. */
static struct Body turnedBody(int id) {
    const double c = cos(id), s = sin(id);
    return (struct Body){.id = id, .mass = 1, .inertia = {{2 + c * c, c * s, 0}, {c * s, 2 + s * s, 0}, {0, 0, 1}}};
}

static int isRight(const struct Body* body, const double moment[3]) {
    const double alongFirstAxis = body->axes[0][0] * cos(body->id) + body->axes[1][0] * sin(body->id);
    return fabs(moment[0] - 3) + fabs(moment[1] - 2) + fabs(moment[2] - 1) + fabs(fabs(alongFirstAxis) - 1) < 1e-12;
}

int main(void) {
    for (int i = 0; i < count; ++i)
        bodies[i] = turnedBody(i);

    /* The object stride steps over the other members. */
    const int body = sizeof(struct Body), row = sizeof bodies[0].inertia[0], element = sizeof(double);
    double work[3 * 3];
    const OktResult status =
        oktmEigenValuesVectorsSym_ma_64f(&bodies[0].inertia[0][0], body, row, element, work, &bodies[0].axes[0][0],
                                         body, row, element, &moments[0][0], 3, count);

    int right = 0;
    for (int i = 0; i < count; ++i)
        right += isRight(&bodies[i], moments[i]);
    printf("Status %d; %d of %d bodies have their true moments and first axis.\n", status, right, count);
    return status != oktStatusOk || right != count;
}
