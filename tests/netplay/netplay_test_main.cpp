#include <gtest/gtest.h>

#include <QCoreApplication>

// The sockets, the server's store and the queued calls from the table threads need an
// application object and its event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
