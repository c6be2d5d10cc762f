/*
 * Sets the program's names and version on QCoreApplication and fills the command line parser with
 * two standard options and one optional file argument.
 */
#include "editor/program_identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace editor {

void NameTheProgram() {
  QCoreApplication::setOrganizationName(QStringLiteral("Zorvan"));
  QCoreApplication::setApplicationName(QStringLiteral("zorvan-map-editor"));
  // The parser's --version option prints this value, so it must be set before the command line is
  // processed.
  QCoreApplication::setApplicationVersion(QStringLiteral(ZR_VERSION));
}

void DescribeTheCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Редактор карт для Zorvan Library: стены, двери, файлы карт .zrm."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("файл карты, который открыть"),
                               QStringLiteral("[FILE]"));
}

}  // namespace editor
