#pragma once
// The task dialog of the map buttons: a caption, a main instruction, a text, an icon,
// its buttons, and optionally a footer under an expand button that starts expanded.
// Shown through ExecModal.

#include <QString>

class QWidget;

enum class TIconeTarefa { Informacao, Aviso };
// Ok alone: a refusal, with nothing to choose.
enum class TBotoesTarefa { SimNao, Ok };

// Returns the modal result of the button chosen (mrYes, mrNo, mrOk, mrCancel); closing
// the box by its frame or Escape gives mrNo or mrCancel.
int CaixaTarefa(QWidget *dono, const QString &caption, const QString &titulo, const QString &texto,
                TIconeTarefa icone, TBotoesTarefa botoes, const QString &textoExpandido = QString());
