#pragma once
// The language dialog of the first start: four panels (Portuguese, English, French,
// Spanish) with their flags; a click on a panel stores that language and closes
// the dialog with OK after a confirmation in the new language.

#include <QDialog>

class QFrame;
class QLabel;

class TformIdiomaDlg : public QDialog {
    Q_OBJECT
public:
    explicit TformIdiomaDlg(QWidget *parent = nullptr);

    QLabel *pnlIdioma;
    QFrame *pnlBR;
    QLabel *lbBR;
    QLabel *ImgBR;
    QFrame *pnlEN;
    QLabel *lbEN;
    QLabel *ImgEN;
    QFrame *pnlES;
    QLabel *lbES;
    QFrame *pnlFR;
    QLabel *lbFR;
    QLabel *ImgFR;
    QLabel *ImgES;

    int Idioma() const { return FIdioma; }
    // Reads the stored language into the dialog.
    void Preparar();
    void pnlBRClick() { escolher(0); }
    void pnlENClick() { escolher(1); }
    void pnlFRClick() { escolher(2); }
    void pnlESClick() { escolher(3); }
    // The panel of a language index.
    QFrame *Painel(int idioma) const;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void DesmarcarPaineis();
    // False when the choice could not be written to Config.ini.
    bool AplicarIdiomaEscolhido();
    void escolher(int idioma);
    void marcar(QFrame *painel, bool marcado);
    // Title and heading in the language highlighted.
    void traduzir();

    int FIdioma = 0;
};

// Shows the language dialog; idioma receives the index shown last whatever the outcome.
// True only when a language was chosen.
bool ExecuteLanguageDialog(int &idioma);
