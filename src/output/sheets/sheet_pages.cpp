/*
 * Fills a fresh page setup with fixed paper choices and the caller's heading rows, then applies it
 * once.
 */
#include "output/sheets/sheet_pages.h"

void printWithHeadingRows(Workbook& workbook, int sheet, int firstRow, int lastRow)
{
    Workbook::PageSetup page;
    page.landscape = true;
    page.a4 = true;
    page.fitPagesWide = 1;
    page.repeatFirstRow = firstRow;
    page.repeatLastRow = lastRow;
    workbook.setPageSetup(sheet, page);
}
