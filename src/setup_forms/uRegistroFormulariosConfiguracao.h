#pragma once
// The set-up and auxiliary-function forms of this library, registered with the main
// window's form registry by the class names its left menu asks for. Each form is
// made over the current map. The program calls it once at start.

void RegistrarFormulariosConfiguracao();
