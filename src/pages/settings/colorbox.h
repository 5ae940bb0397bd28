#pragma once

#include <QComboBox>
#include <functional>

// A colour box: a list of named colours with a swatch each, plus an entry that opens the colour
// dialog for any other colour. Each entry keeps its 0x00BBGGRR value in KavuColorRole, which is
// what the settings copy reads and writes.
class TKavuColorBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TKavuColorBox(QWidget *parent = nullptr);

    // The stored value of the selection; fallback when nothing is selected.
    int colorValue(int fallback = 0) const;
    // Selects the colour, adding it as an entry of its own when the list lacks it.
    void setColorValue(int value);

    // Asks for a colour; false when the user cancelled. Tests replace it.
    using Chooser = std::function<bool(QWidget *parent, const QColor &initial, QColor *chosen)>;
    static void setChooser(Chooser chooser);

private:
    void addColor(const QString &name, int value);
    void entryActivated(int index);
    int m_lastIndex = -1;
};
