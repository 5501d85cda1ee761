/*
 * Runs the GoogleTest suite and restarts the random generator before each test, so draws don't
 * depend on earlier tests.
 */
#include "support/matrix.h"

namespace {

struct Reseeder : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { rig::reseed(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Reseeder);
    return RUN_ALL_TESTS();
}
