/*
 * Prints an under-construction notice to stderr and exits with 1.
 */
#include <cstdio>

int main(int, char**) {
  std::fputs("Quiramo: ainda em construção\n", stderr);
  return 1;
}
