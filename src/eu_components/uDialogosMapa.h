#pragma once
// The program's boxes for the first-generation map's file-name question: the
// confirmation box and the input box.

// Registers the first-generation map module (its classes and these boxes); the
// program calls it once at start.
void InicializarMapaPrimeiraGeracao();
