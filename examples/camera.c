/* Projects the vertices of a mesh into a viewport, and finds them again from their pixels and depths. */
#include <oktm.h>

#include <math.h>
#include <stdio.h>

enum { count = 1000, width = 1280, height = 720 };

/* Positions and normals alternate, so the stride sizeof mesh[0] steps over the normals: 24 bytes
   for 12 bytes of position. */
static struct Vertex { float position[3], normal[3]; } mesh[count];

static float pixels[count][3], found[count][3];

int main(void) {
    for (int i = 0; i < count; ++i) {
        /* A full turn takes about 126 vertices (2π / 0.05), so the mesh is a helix of radius 1
           whose height climbs from 0 to 0.999. */
        const float turn = 0.05f * (float)i;
        mesh[i] = (struct Vertex){{cosf(turn), (float)i / count, sinf(turn)}, {cosf(turn), 0, sinf(turn)}};
    }

    const float eye[3] = {0, 2, -5}, at[3] = {0, 0.5f, 0}, up[3] = {0, 1, 0};
    float world[16], view[16], projection[16];
    oktmRotationY_m4_32f(0.3f, world);
    oktmLookAtLH_m4_32f(eye, at, up, view);
    /* The cast keeps the aspect ratio at 1.78; integer division would give 1. */
    oktmPerspectiveFovLH_m4_32f(1.0f, (float)width / height, 1, 20, projection);

    oktmProject_m4v3a_32f(projection, view, world, mesh[0].position, sizeof mesh[0], width, height, 0, 1, pixels[0],
                          sizeof pixels[0], count);
    /* Unprojecting inverts the projection only with the same matrices, viewport and depth range 0
       to 1. */
    const OktResult status = oktmUnproject_m4v3a_32f(projection, view, world, pixels[0], sizeof pixels[0], width,
                                                     height, 0, 1, found[0], sizeof found[0], count);

    int right = 0;
    for (int i = 0; i < count; ++i) {
        float error[3], distance;
        oktmSub_v3_32f(found[i], mesh[i].position, error);
        oktmLen_v3_32f(error, &distance);
        /* The condition is 0 or 1, so the sum counts vertices. A NaN distance compares false and
           is not counted. */
        right += distance < 1e-4f && pixels[i][0] > 0 && pixels[i][0] < width;
    }
    printf("The first vertex lands on pixel (%.1f, %.1f).\n", pixels[0][0], pixels[0][1]);
    printf("Status %d; %d of %d vertices came back to within 1e-4.\n", status, right, count);
    return status != oktStatusOk || right != count;
}
