// The map assembly of the codec tests, for the map-file host of ArquivosMapaTest.
#include "../ecu_image/MontarMapa.cpp"
