// The front-end tests run on Qt's offscreen platform unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "frontend/qt/fonts.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The test program is no build of the game, so it saves as an installed game would: into a
  // data folder of its own here, never the player's.
  const QTemporaryDir data;
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  // Qt wants the user's runtime folder, which a session without a login (CI, env -i) lacks.
  const QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  volna::qt::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
