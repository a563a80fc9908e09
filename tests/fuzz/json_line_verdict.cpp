// Prints 1 or 0 per file named on the command line: whether the file's bytes are one record line.
#include <fstream>
#include <iostream>
#include <sstream>

#include "lib/record/json_line.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::cout << (barnlow::is_one_json_value(bytes.str()) ? '1' : '0') << '\n';
  }
  return 0;
}
