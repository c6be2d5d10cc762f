#pragma once

class QCoreApplication;
class QTranslator;

namespace editor {

// Installs Qt's own Russian texts (file dialogs, standard buttons) from the
// translations installed with Qt. Answers the installed translator, owned by
// the application, or nullptr when the catalogue is not there: the editor
// then shows Qt's English texts and goes on.
QTranslator* InstallQtTranslations(QCoreApplication& application);

}  // namespace editor
