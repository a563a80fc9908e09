// The program's entry: everything happens in run().
#include "shell/run.h"

int main(int argc, char** argv) { return barnlow::run(argc, argv); }
