// The program's entry.

#include "uModulos.h"

int main(int argc, char *argv[]) { return ExecutarZembrax(argc, argv); }
