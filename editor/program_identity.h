#pragma once

class QCommandLineParser;

namespace editor {

// The names the program goes by: its settings and data folders follow them.
// No display name is set, so that the desktop shows each dialog's caption as
// it stands rather than followed by the program's name.
void NameTheProgram();

// The command line: --help, --version and the file to open.
void DescribeTheCommandLine(QCommandLineParser& parser);

}  // namespace editor
