#pragma once

class QCoreApplication;

// Loads Qt's Polish translations (qtbase_pl) from Qt's translations folder into the application, so
// that Qt's own texts (dialog buttons, the command line's help) are Polish; false when they are not
// installed, and those texts then stay in English.
bool loadQtPolishTranslations(QCoreApplication& app);
