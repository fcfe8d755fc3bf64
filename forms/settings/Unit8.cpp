#include "forms/settings/Unit8.h"

#include <QLabel>

#include "controls/FlatButton.h"
#include "controls/FlatCheckBox.h"
#include "controls/FlatEdit.h"
#include "controls/FlatMaskEdit.h"
#include "controls/FlatPanel.h"
#include "controls/FormControls.h"
#include "diary/ProgramSettings.h"
#include "forms/DiaryScreen.h"
#include "forms/school/SchoolCalendarWindow.h"
#include "platform/DataFiles.h"
#include "platform/ErrorBoundary.h"
#include "platform/WindowPlatform.h"

namespace {

QString flagText(const QCheckBox* box) {
    return ProgramSettings::flag(box->isChecked());
}

// The text of a number edit as a plain decimal number, or the replacement when it holds none.
QString numberText(const QString& text, int replacement) {
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return QString::number(ok ? number : replacement);
}

// "99/99" with the regional date separator between the digit pairs.
QString dayAndMonthMask(QChar separator) {
    static const QString maskCharacters = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    const QString literal =
        maskCharacters.contains(separator) ? QStringLiteral("\\") + separator : QString(separator);
    return QStringLiteral("00") + literal + QStringLiteral("00;_");
}

// The edits of this window take its sky blue as their face, so their own sky-blue border would not
// show: the line around them is a frame one pixel larger behind them.
void putOnSkyBlue(FlatEdit* edit) {
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, FlatStyle::SkyBlue);
    edit->setPalette(colors);
}

FlatPanel* makeEditFrame(const QString& name, const QRect& edit, QWidget* parent) {
    return makePanel(name, FlatStyle::TitleBlue, parent, edit.adjusted(-1, -1, 1, 1));
}

} // namespace

TUstawienia::TUstawienia(WindowPlatform& platform, DiaryScreen* screen)
    : FramedWindow(platform, screenWindowOf(screen),
                   {QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia"), QSize(366, 279),
                    FlatStyle::SkyBlue, panelFrameNames(1, 2, 3, 4)}),
      m_screen(screen) {
    FormCreate();
}

TUstawienia::~TUstawienia() = default;

void TUstawienia::createControls() {
    buildControls();
    buildSchoolYearControls();
    buildHiddenControls();
    buildButtons();
}

void TUstawienia::FormCreate() {
    SettingsFileName = DataFiles::settingsPath(m_platform.programFolder());
}

void TUstawienia::FormShow() {
    setWindowOpacity(TranslucentOpacity);
    const ProgramSettings settings = ProgramSettings::read(SettingsFileName);
    Autostart->setChecked(ProgramSettings::isOn(settings.autostart));
    Dymki->setChecked(ProgramSettings::isOn(settings.hints));
    Animacja->setChecked(ProgramSettings::isOn(settings.animation));
    Opoznienie->setText(settings.delay);
    poczatek_roku->setText(settings.yearStart);
    koniec_roku->setText(settings.yearEnd);
    przezroczystosc->setText(settings.opacity);
    efekt_przezroczystosci->setChecked(ProgramSettings::isOn(settings.opacityOn));
}

// A write that fails ends the store there: the values written before it stay, nothing is applied and
// the window stays open.
void TUstawienia::FlatSpeedButton4Click() {
    runGuarded(m_platform, [this] {
        ProgramSettings settings;
        settings.autostart = flagText(Autostart);
        settings.hints = flagText(Dymki);
        settings.animation = flagText(Animacja);
        settings.delay = numberText(Opoznienie->text(), 10);
        settings.yearStart = poczatek_roku->maskedText();
        settings.yearEnd = koniec_roku->maskedText();
        settings.opacity = numberText(przezroczystosc->text(), 230);
        settings.opacityOn = flagText(efekt_przezroczystosci);
        settings.write(SettingsFileName);
        if (m_screen != nullptr)
            m_screen->ApplySettings();
        close();
    });
}

void TUstawienia::FlatSpeedButton2Click() {
    Autostart->setChecked(true);
    Dymki->setChecked(true);
    Animacja->setChecked(true);
    Opoznienie->setText(QStringLiteral("5"));
    poczatek_roku->setText(QStringLiteral("01-09"));
    koniec_roku->setText(QStringLiteral("01-07"));
    efekt_przezroczystosci->setChecked(true);
    przezroczystosc->setText(QStringLiteral("230"));
}

void TUstawienia::FlatSpeedButton1Click() {
    close();
}

SchoolCalendarWindow& TUstawienia::schoolCalendarWindow() {
    if (!m_schoolCalendarWindow)
        m_schoolCalendarWindow = std::make_unique<SchoolCalendarWindow>(m_platform, m_screen, this);
    return *m_schoolCalendarWindow;
}

// The values of this window stay in its controls as they were typed, stored or not.
void TUstawienia::schoolCalendarButtonClick() {
    schoolCalendarWindow().exec();
}

void TUstawienia::buildControls() {
    Image1 = makePicture(QStringLiteral("Image1"), QStringLiteral(":/images/settings_title.png"), this, 8, 8);
    Image1->setGeometry(8, 8, 345, 48);
    addDragHandle(Image1);

    const QColor text = FlatStyle::TitleBlue;
    Label2 = makeLabel(QStringLiteral("Label2"), QStringLiteral("Pomoc programu:"), this, 8, 80, true, text);
    Dymki = new FlatCheckBox(QStringLiteral("Dymki"), QStringLiteral("Pokazuj dymki z podpowiedziami"), this);
    Dymki->setGeometry(16, 104, 121, 33);
    Label3 = makeLabel(QStringLiteral("Label3"), QStringLiteral("Menu programu:"), this, 8, 152, true, text);
    Animacja = new FlatCheckBox(QStringLiteral("Animacja"), QStringLiteral("Animacja menu"), this);
    Animacja->setGeometry(16, 176, 121, 17);
    Label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Opóźnienie (w milisekundach)"), this, 16,
                       200, false, text);
    makeEditFrame(QStringLiteral("Panel7"), {16, 216, 121, 19}, this);
    Opoznienie = new FlatEdit(QStringLiteral("Opoznienie"), this, text);
    Opoznienie->setGeometry(16, 216, 121, 19);
    Opoznienie->setAccessibleName(QStringLiteral("Opóźnienie menu w milisekundach"));
    putOnSkyBlue(Opoznienie);
}

// The school year's first and last day, which the statistics windows read.
void TUstawienia::buildSchoolYearControls() {
    const QColor text = FlatStyle::TitleBlue;
    Label4 = makeLabel(QStringLiteral("Label4"), QStringLiteral("Rok szkolny:"), this, 200, 80, false, text);
    Label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Początek:"), this, 208, 104, false, text);
    Label7 = makeLabel(QStringLiteral("Label7"), QStringLiteral("Koniec:"), this, 208, 152, false, text);

    const QString mask = dayAndMonthMask(m_platform.regionalSettings().dateSeparator);
    FlatPanel* startFrame = makeEditFrame(QStringLiteral("Panel5"), {208, 120, 121, 19}, this);
    poczatek_roku = new FlatMaskEdit(QStringLiteral("poczatek_roku"), mask, startFrame);
    FlatPanel* endFrame = makeEditFrame(QStringLiteral("Panel6"), {208, 168, 121, 19}, this);
    koniec_roku = new FlatMaskEdit(QStringLiteral("koniec_roku"), mask, endFrame);
    poczatek_roku->setAccessibleName(QStringLiteral("Początek roku szkolnego"));
    koniec_roku->setAccessibleName(QStringLiteral("Koniec roku szkolnego"));
    for (FlatMaskEdit* edit : {poczatek_roku, koniec_roku}) {
        edit->setGeometry(1, 1, 121, 19);
        edit->setMaxLength(5);
        putOnSkyBlue(edit);
    }

    // Under the year's days: the school's days off, in a window of their own.
    schoolCalendarButton =
        makeWindowButton("schoolCalendarButton", QStringLiteral("Kalendarz szkolny…"),
                         QStringLiteral("Województwo (ferie zimowe) i dni wolne Twojej szkoły"),
                         {208, 200, 121, 22}, this, HintAs::StatusTip);
    schoolCalendarButton->setAccessibleDescription(schoolCalendarButton->statusTip());
    connect(schoolCalendarButton, &QPushButton::clicked, this, &TUstawienia::schoolCalendarButtonClick);
}

void TUstawienia::buildHiddenControls() {
    const QColor text = FlatStyle::TitleBlue;
    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("Vardel Menu:"), this, 8, 80, true, text);
    Autostart =
        new FlatCheckBox(QStringLiteral("Autostart"), QStringLiteral("Uruchom przy starcie systemu"), this);
    Autostart->setGeometry(16, 104, 121, 17);

    Label8 =
        makeLabel(QStringLiteral("Label8"), QStringLiteral("Okna programu:"), this, 192, 208, true, text);
    efekt_przezroczystosci = new FlatCheckBox(QStringLiteral("efekt_przezroczystosci"),
                                              QStringLiteral("Efekt przezroczystości"), this);
    efekt_przezroczystosci->setGeometry(208, 232, 145, 17);
    Label9 = makeLabel(QStringLiteral("Label9"), QStringLiteral("Przeźroczystość (1-255)"), this, 208, 256,
                       false, text);
    przezroczystosc = new FlatEdit(QStringLiteral("przezroczystosc"), this, text);
    przezroczystosc->setGeometry(208, 272, 121, 19);
    przezroczystosc->setAccessibleName(QStringLiteral("Przeźroczystość"));
    putOnSkyBlue(przezroczystosc);

    for (QWidget* hidden : std::initializer_list<QWidget*>{Label1, Autostart, Label8, efekt_przezroczystosci,
                                                           Label9, przezroczystosc})
        hidden->hide();
}

// The window shows no hints for its own controls; the buttons keep their hint texts as status tips.
void TUstawienia::buildButtons() {
    makeWindowButtons<TUstawienia>(this,
                                   {{&FlatSpeedButton4,
                                     "FlatSpeedButton4",
                                     QStringLiteral("Zapisz ustawienia"),
                                     QStringLiteral("Kliknij tu, aby zapisac ustawienia"),
                                     {32, 248, 97, 25},
                                     &TUstawienia::FlatSpeedButton4Click},
                                    {&FlatSpeedButton2,
                                     "FlatSpeedButton2",
                                     QStringLiteral("Ustawienia standardowe"),
                                     QStringLiteral("Przywraca ustawienia początkowe"),
                                     {136, 248, 145, 25},
                                     &TUstawienia::FlatSpeedButton2Click},
                                    {&FlatSpeedButton1,
                                     "FlatSpeedButton1",
                                     QStringLiteral("Zamknij"),
                                     QStringLiteral("Zamyka te okno..."),
                                     {288, 248, 65, 25},
                                     &TUstawienia::FlatSpeedButton1Click}},
                                   HintAs::StatusTip);
    FlatSpeedButton4->setDefault(true); // Enter in a field stores the settings
}
