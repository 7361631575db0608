// The main window's primality commands: the range search, the full and the fast check, and the abort button.

#include "gui/event_pacer.h"
#include "gui/qt_text.h"
#include "gui/unit1.h"
#include "gui/unit1_texts.h"

#include "longnum/int_text.h"
#include "primes/primality.h"
#include "primes/prime_texts.h"
#include "primes/trial_division.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

namespace texts = unit1_texts;

// Above this every tested number is announced in Memo1 before its result.
constexpr std::int64_t announceAbove = 10000000000035;
constexpr std::int64_t fullTestProgressStep = 100000;

std::int64_t editNumber(const QLineEdit* edit) { return longnum::textToInt64(coreText(edit->text())); }

QString decimal(std::int64_t value) { return QString::number(value); }

QString verdict(std::int64_t n, bool prime)
{
    return qtText(primes::texts::Number) + decimal(n)
           + qtText(prime ? primes::texts::PrimeSuffix : primes::texts::NotPrimeSuffix);
}

} // namespace

bool TForm1::IsPrime(std::int64_t N, bool& Aborted) const
{
    if (AbortFlag) {
        Aborted = true;
        return false;
    }
    return primes::isPrime(N);
}

void TForm1::Button1Click()
{
    AbortFlag = false;
    bool aborted = false;
    Memo1->clear();
    edCislo->clear();
    m_services.processEvents();
    const std::int64_t min = editNumber(edMin);
    const std::int64_t max = editNumber(edMax);
    if (min > primes::SearchLimit) {
        message(qtText(texts::MinTooLarge));
        return;
    }
    if (max > primes::SearchLimit) {
        message(qtText(texts::MaxTooLarge));
        return;
    }
    EventPacer pacer(m_services);
    // max is at most SearchLimit, so i + 1 stays in range.
    for (std::int64_t i = min; i <= max;) {
        if (IsPrime(i, aborted)) {
            appendMemo1(decimal(i));
        } else if (aborted) {
            edCislo->setText(qtText(texts::Aborted));
            return;
        }
        ++i;
        if (i % 10 == 0)
            edCislo->setText(decimal(i)); // painted at the next event processing
        if (i > announceAbove)
            appendMemo1(qtText(texts::ProgressPrefix) + decimal(i));
        pacer.step();
    }
    edCislo->setText(Memo1->document()->lastBlock().text());
    appendMemo1(qtText(texts::SearchEnd));
}

void TForm1::btnFullTestClick()
{
    AbortFlag = false;
    const std::int64_t n = editNumber(edCislo);
    EventPacer pacer(m_services);
    const primes::TrialDivision result = primes::trialDivision(n, [&](std::int64_t next) {
        pacer.step();
        if (AbortFlag) {
            edCislo->setText(qtText(texts::Aborted));
            return false;
        }
        if (next % fullTestProgressStep == 0)
            edCislo->setText(decimal(next));
        return true;
    });
    if (result.divisor)
        message(qtText(primes::texts::Number) + decimal(n) + qtText(texts::DivisibleBy) + decimal(*result.divisor));
    if (result.prime)
        message(verdict(n, true));
}

void TForm1::btnTest2Click()
{
    const std::int64_t n = editNumber(edCislo);
    bool aborted = false;
    AbortFlag = false;
    if (IsPrime(n, aborted))
        message(verdict(n, true));
    else if (aborted)
        edCislo->setText(qtText(texts::Aborted));
    else
        message(verdict(n, false));
}

void TForm1::BitBtn1Click() { AbortFlag = true; }
