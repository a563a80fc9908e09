// What the 4-H / FFA page, the record book and the worksheet remember while the program runs.

export type RecordsTab = 'projects' | 'log' | 'money' | 'notes' | 'book';

export interface RecordsPageState {
  pid: string;
  tab: RecordsTab;
  tpl: string;
  from: string;
  to: string;
  uids: string[];
  prj: string;
}

export interface WorksheetState {
  pid: string;
  from: string;
  to: string;
  uids: string[];
  h4: boolean;
  ffa: boolean;
}

export const recordsState: RecordsPageState = { pid: '', tab: 'projects', tpl: '4h', from: '', to: '', uids: [], prj: '' };

export const worksheetState: WorksheetState = { pid: '', from: '', to: '', uids: [], h4: true, ffa: false };

/** Back to how the program starts (for tests). */
export function resetRecordsState(): void {
  Object.assign(recordsState, { pid: '', tab: 'projects', tpl: '4h', from: '', to: '', uids: [], prj: '' });
  Object.assign(worksheetState, { pid: '', from: '', to: '', uids: [], h4: true, ffa: false });
}
