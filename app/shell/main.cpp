// Start-up of the cellular-store edition. Grows with each layer of the program.
int main() { return 0; }
