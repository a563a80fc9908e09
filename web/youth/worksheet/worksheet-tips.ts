// The fixed texts of the copy-paste worksheet.

export const WORKSHEET_TIPS: readonly string[] = [
  'Extra goals = extra points. Write more goals than the minimum, and say how you met each one.',
  "Never leave a space blank. Type N/A where something doesn't apply - It shows the judge you didn't skip it.",
  'Money boxes get $0.00, not blank - Every expense and income line needs a number.',
  'This is your rough copy: read it over, fix anything, add your own words, then copy each part into the same spot on your form.',
  'Check spelling and dates, and make sure your totals match.',
];

export const NA = 'N/A';

export type WorksheetProgram = 'both' | '4-H' | 'FFA';

export interface WorksheetSection {
  id: string;
  title: string;
  prog: WorksheetProgram;
  text: string;
  hint?: string;
}
