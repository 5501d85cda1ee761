/* Moves particles that lie in an array of structs, without copying them out. */
#include <oktm.h>

#include <stdio.h>

enum { count = 10000 };

static struct Particle {
    int id;
    float position[3], velocity[3];
} particles[count];

int main(void) {
    /* The object stride spans the whole struct, so each step passes over id and the other vector. */
    const int object = sizeof(struct Particle), element = sizeof(float);
    for (int i = 0; i < count; ++i)
        particles[i] = (struct Particle){i, {(float)i, 0, 0}, {1, 2, 3}};

    float* position = particles[0].position;
    /* position is both source and destination: the sum replaces it in place. */
    int good = oktmAdd_vava_32f(position, object, element, particles[0].velocity, object, element, position, object,
                                element, 3, count) == oktStatusOk;
    /* Adding (1, 2, 3) to (i, 0, 0) is exact in float at this size, so == is enough. */
    for (int i = 0; i < count; ++i)
        good &= particles[i].id == i && particles[i].position[0] == (float)(i + 1) && particles[i].position[2] == 3;
    printf("%s: moved %d particles: %s\n", oktmGetLibVersion()->libraryName, count, good ? "correct" : "WRONG");
    return !good;
}
