// The nine record-book layouts, in the order of the layout list.

export type BookYearStart = 'calendar' | 'feb' | 'jun' | 'jul' | 'sep' | 'oct';

export interface BookDivisionRow {
  name: string;
  min: number;
  max: number;
}

export interface BookSection {
  id: string;
  title: string;
}

export interface RecordBookTemplate {
  id: string;
  name: string;
  program: '4-H' | 'FFA' | 'both';
  year: BookYearStart;
  ageOn?: 'end';
  note: string;
  divisions: { by: 'grade' | 'age'; list: readonly BookDivisionRow[] };
  sections: readonly BookSection[];
  storyHint?: Readonly<Record<string, string>>;
  leadLevels?: readonly string[];
  serviceCodes?: readonly string[];
  maxAnimals?: number;
}

const div = (name: string, min: number, max: number): BookDivisionRow => ({ name, min, max });
const sec = (pairs: readonly (readonly [string, string])[]): BookSection[] => pairs.map(([id, title]) => ({ id, title }));
const GRADES_JIS = [div('Junior', 3, 5), div('Intermediate', 6, 8), div('Senior', 9, 12)];

export const RECORD_BOOKS: readonly RecordBookTemplate[] = [
  {
    id: '4h', name: '4-H livestock record (General)', program: '4-H', year: 'calendar',
    note: "Works for most counties. Check your county's own form for page limits.",
    divisions: { by: 'grade', list: GRADES_JIS },
    sections: sec([
      ['member', 'Member'], ['goals', 'My goals'], ['inventory', 'Animals (Inventory)'], ['feed', 'Feed record'],
      ['health', 'Health record'], ['growth', 'Weights and average daily gain'], ['breeding', 'Breeding record'],
      ['money', 'Expenses and income'], ['profit', 'Profit or loss'], ['activities', 'Project activities'],
      ['leadership', 'Leadership'], ['service', 'Community service'], ['awards', 'Awards'], ['story', 'My story'],
      ['photos', 'Photos'], ['signatures', 'Signatures'],
    ]),
  },
  {
    id: 'ffa', name: 'FFA SAE record (AET-style)', program: 'FFA', year: 'calendar',
    note: 'Journal categories match AET. Retype or paste the CSV into AET (AET has no import). Degree minimums vary by state - Check yours.',
    divisions: { by: 'grade', list: [div('Greenhand', 9, 9), div('Chapter', 10, 10), div('State', 11, 12)] },
    sections: sec([
      ['member', 'Member / SAE'], ['goals', 'SAE plan - Learning outcomes'], ['inventory', 'Livestock inventory (Market / Breeding)'],
      ['activities', 'SAE journal (Hours)'], ['leadership', 'Other FFA activities'],
      ['awards', 'Competitions above chapter level / Awards'], ['service', 'Community service (Not for FFA)'],
      ['money', 'Income and expenses'], ['profit', 'Earnings'], ['feed', 'Feed'], ['health', 'Health'], ['growth', 'Growth (ADG)'],
      ['degree', 'Degree progress'], ['photos', 'Photos with captions'], ['learned', 'Annual review'],
    ]),
  },
  {
    id: 'tx', name: 'Texas 4-H Record Book', program: '4-H', year: 'sep',
    note: 'Report Form sections I-VII. Leadership levels Cl/Co/D/S/N/I, service codes Y/P/M. Story: Jr 2-8, Int 4-10, Sr 6-10 pages.',
    divisions: { by: 'grade', list: GRADES_JIS },
    sections: sec([
      ['member', 'Personal information'], ['story', 'My 4-H story'], ['photos', 'Photo portfolio'],
      ['activities', 'I. Project experiences'], ['leadership', 'II. Leadership'], ['service', 'III. Community service'],
      ['awards', 'V. Awards and recognition'], ['profit', 'I. Project profit / Loss'], ['signatures', 'Signatures'],
    ]),
    storyHint: { Junior: '2-8 pages', Intermediate: '4-10 pages', Senior: '6-10 pages' },
    leadLevels: ['Cl', 'Co', 'D', 'S', 'N', 'I'],
    serviceCodes: ['Y', 'P', 'M'],
  },
  {
    id: 'oh', name: 'Ohio county livestock book', program: '4-H', year: 'calendar',
    note: 'One book per project. Ohio counties each have their own book - This follows the common pages.',
    divisions: { by: 'age', list: [div('Junior', 8, 10), div('Intermediate', 11, 13), div('Senior', 14, 18)] },
    sections: sec([
      ['member', 'Member'], ['story', 'Project story'], ['inventory', 'Beginning / Closing inventory'],
      ['goals', 'Goals (At least 5, adult initials)'], ['feed', 'Feed log'], ['money', 'Income and expenses'],
      ['qa', 'Quality Assurance + good production practices'], ['health', 'Treatment record (With withdrawal)'],
      ['growth', 'Growth / ADG (Market)'], ['breeding', 'Breeding record (Breeding)'], ['profit', 'Profit or loss (Dec 31)'],
      ['photos', 'Photos'], ['signatures', 'Signatures'],
    ]),
  },
  {
    id: 'in', name: 'Indiana 4-H livestock record (625-W)', program: '4-H', year: 'calendar',
    note: 'Up to 6 animals. Shows labor hours, profit per hour, feed per lb of gain and cost per lb of gain.',
    divisions: { by: 'grade', list: GRADES_JIS },
    sections: sec([
      ['member', 'Member'], ['inventory', 'Inventory (Up to 6 animals)'], ['money', 'Expenses and receipts by category'],
      ['growth', 'Gain, feed per lb of gain, cost per lb of gain'], ['profit', 'Summary: profit / Loss, labor hours, profit per hour'],
      ['activities', 'Labor hours'], ['signatures', 'Signatures'],
    ]),
    maxAnimals: 6,
  },
  {
    id: 'ca', name: 'California 4-H record book', program: '4-H', year: 'jul',
    note: 'Annual Project Report per project. Story: Jr 250-500, Int 500-1,000, Sr 1,000-2,000 words.',
    divisions: { by: 'age', list: [div('Junior', 9, 10), div('Intermediate', 11, 13), div('Senior', 14, 19)] },
    sections: sec([
      ['member', 'Personal development report'], ['story', 'My 4-H story'],
      ['activities', 'Annual project report - Learning experiences'], ['inventory', 'Things raised'],
      ['money', 'Expenses and income'], ['leadership', 'Leadership development report'], ['service', 'Community service'],
      ['awards', 'Awards'], ['photos', 'Collection of work / Photos'],
    ]),
    storyHint: { Junior: '250-500 words', Intermediate: '500-1,000 words', Senior: '1,000-2,000 words' },
  },
  {
    id: 'ga', name: 'Georgia heifer / Market record book', program: 'both', year: 'feb',
    note: 'Up to 4 animals, record period ends Jan 31, at most 2 photo pages (One of you with your animal). No extra pages.',
    divisions: { by: 'grade', list: [div('Junior', 4, 8), div('Senior', 9, 12)] },
    sections: sec([
      ['member', 'Member'], ['goals', 'Goals'], ['inventory', 'Animals (Start / End weight, days fed)'],
      ['health', 'Health log (Withdrawal)'], ['feed', 'Feed purchases'], ['learned', 'Reflection questions'],
      ['story', 'My story (5+ sentences)'], ['photos', 'Photos (Max 2 pages)'],
    ]),
    maxAnimals: 4,
  },
  {
    id: 'ok', name: 'Oklahoma county record book', program: '4-H', year: 'jun',
    note: 'Sections IA-VI, story length by award level, 3 photo pages. Keep each section to a page or less.',
    divisions: { by: 'grade', list: [div('Cloverbud', 0, 2), ...GRADES_JIS] },
    sections: sec([
      ['member', 'Member'], ['activities', 'IA. Project work and hours'], ['learned', 'IB. What I learned'],
      ['leadership', 'II. Leadership'], ['service', 'III. Citizenship / Service'], ['awards', 'IV. 4-H awards'],
      ['story', 'Story'], ['photos', 'Photos (3 pages)'],
    ]),
  },
  {
    id: 'id', name: 'Idaho 4-H animal record book (Northern District style)', program: '4-H', year: 'oct', ageOn: 'end',
    note:
      "Idaho 4-H year Oct 1 - Sep 30; age as of Jan 1. Needs 5 animal science lessons (Beef / Goat: 1 must be Quality Assurance, plus 5 new skills a year), an oral presentation, and county supplements. Counties differ (Story pages, bill of sale / COOL affidavit, brand inspection, interviews) - Check your county's book. The local Extension office picks and adapts these forms, and they can change a little or a lot from year to year - use this year's book.",
    divisions: { by: 'age', list: [div('Cloverbud', 5, 7), div('Junior', 8, 10), div('Intermediate', 11, 13), div('Senior', 14, 18)] },
    sections: sec([
      ['member', 'Cover - Member, 4-H age, club'], ['involvement', '4-H Involvement Report'], ['story', '4-H story'],
      ['goals', 'Project goals (1-3)'], ['activities', 'Project information and activity log'],
      ['lessons', 'Animal science lessons (5; Quality Assurance for beef / Goat)'],
      ['skills', 'Animal science skills checklist (New skills this year)'], ['oral', 'Oral presentation'],
      ['ownership', 'Animal ID and ownership'], ['growth', 'Weights, growth and ADG'], ['feed', 'Feed record'],
      ['health', 'Health and vaccine record'], ['money', 'Expense and income record'], ['profit', 'Financial summary'],
      ['breeding', 'Permanent animal record (Breeding)'], ['learned', 'How did you do?'],
      ['photos', 'Project photos (1-3 pages, captioned)'], ['signatures', 'Signatures'],
    ]),
    storyHint: { Junior: '1-4 pages', Intermediate: '1-6 pages', Senior: '1-8 pages' },
  },
];

export function recordBook(id: string): RecordBookTemplate | undefined {
  return RECORD_BOOKS.find((t) => t.id === id);
}
