// The program in a page: the table window and its About box on the page's elements.
#include "PageProgram.h"

int main()
{
    return runPageProgram();
}
