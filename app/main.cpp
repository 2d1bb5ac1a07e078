/*
 * Passes the arguments after the program name to the runner and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Runner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Zundrel::App::Main(arguments, std::cout, std::cerr);
}
