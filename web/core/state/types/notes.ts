/** One entry of a record's note thread. */
export interface NoteEntry {
  id: string;
  at: string;
  by: string | null;
  dev: string;
  text: string;
  edited?: string;
}
