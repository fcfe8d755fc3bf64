/*
 * Looks up child widgets by object name and compares their geometry, using non-fatal checks so one
 * run reports every mismatch.
 */
#include "support/ControlPlaces.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "support/QtPrinting.h"

void expectControlsAt(const QWidget& window, const std::vector<ControlPlace>& places) {
    for (const ControlPlace& p : places) {
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(p.name));
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << p.name;
            // ADD_FAILURE does not leave the loop, and control is null here.
            continue;
        }
        EXPECT_EQ(control->geometry(), p.place) << p.name;
    }
}
