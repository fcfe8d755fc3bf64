#pragma once

#include <QString>

// The maker's addresses and the credit line the program shows.

// The maker's web site, opened in the desktop's browser.
inline const QString AdresStrony = QStringLiteral("http://vardel.example.org");
// Where the sign-up e-mail and the e-mail link go.
inline const QString AdresEmail = QStringLiteral("vardel@example.org");
// The author's credit line of the About window.
inline const QString AuthorCredit = QStringLiteral("Autor: zespół Vardel, vardel.example.org");
