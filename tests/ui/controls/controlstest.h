#pragma once

#include "ui/controls/beep.h"
#include "ui/controls/gxdxeditnumber.h"
#include "ui/controls/numericfieldconfigs.h"

#include <QLocale>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace gx::ui::test
{

// French Canada's thousands separator, as Qt gives it.
inline const QChar Nbsp(0x00A0);

// Replaces the no-break space written as "_" in expected texts.
inline QString fr(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('_'), Nbsp);
}

// Every control test runs in French Canada (comma decimal, no-break-space grouping), counts the
// beeps of refused keys instead of sounding them, and parents its controls to a host widget.
class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FFormerLocale = QLocale();
        QLocale::setDefault(QLocale(QStringLiteral("fr_CA")));
        FFormerBeep = SetGxBeepHook([this] { ++beeps; });
        host = std::make_unique<QWidget>();
    }

    void TearDown() override
    {
        host.reset();
        SetGxBeepHook(FFormerBeep);
        QLocale::setDefault(FFormerLocale);
    }

    // A numeric field set up as a form configures it.
    TGxdxEditNumber *configured(const char *name)
    {
        auto *edit = new TGxdxEditNumber(host.get());
        const TGxNumericFieldConfig *config = FindNumericFieldConfig(QString::fromLatin1(name));
        EXPECT_NE(config, nullptr) << name;
        if (config)
            ApplyNumericFieldConfig(*edit, *config);
        return edit;
    }

    int beeps = 0;
    std::unique_ptr<QWidget> host;

private:
    QLocale FFormerLocale;
    TGxBeepHook FFormerBeep;
};

} // namespace gx::ui::test
