#pragma once
// The editor and set-up forms by class name. The main window creates the forms of
// its left menu by name; the libraries that hold them (editors, datalogger, set-up
// forms) register a factory for each of their classes when the program starts. A
// class nobody registered yet is served by a stand-in page with the form's caption.

#include <QString>
#include <functional>

class TEuForm;

using TFabricaFormulario = std::function<TEuForm *()>;

// Registers (or replaces) the factory of a class.
void RegistrarFormulario(const QString &classe, TFabricaFormulario fabrica);
bool FormularioRegistrado(const QString &classe);
// Forgets every factory (tests).
void LimparRegistroFormularios();

// A new form of the class, without owner: the registered factory's, else a stand-in
// page captioned legenda. Either way the form knows its class name.
TEuForm *CriarFormulario(const QString &classe, const QString &legenda);
QString ClasseDoFormulario(const TEuForm *form);
// True for the stand-in of a class not registered yet.
bool FormularioProvisorio(const TEuForm *form);
