// The open "📷 Send a picture" dialog as its wiring sees it: who is sending, and what was chosen
// so far (the kind, the animals, the people, the tags, the ear and the picture).
import { $ } from '../../core/kit/dom';
import type { AppState } from '../../core/state/app-state';
import type { PictureKind } from './picture-kinds';
import type { AnimalChoice } from './send-choices';

/** The dialog's choices kept across the camera screen. */
export interface PictureDraft {
  kind?: string;
  uid?: string | null;
  tag?: string;
  note?: string;
  more?: string[];
  pids?: string[];
  tags?: string[];
  pic?: string | null;
}

export interface SendDialog {
  box: HTMLElement;
  state: AppState;
  person: string | null;
  parent: boolean;
  /** The draft it opened with. */
  draft: PictureDraft;
  groups: { mine: AnimalChoice[]; others: AnimalChoice[] };
  names: ReadonlyMap<string, string>;
  kind: PictureKind;
  /** The picture taken, as a data URL, or null. */
  pic: string | null;
  more: string[];
  pids: string[];
  tags: string[];
  ear: 'L' | 'R';
}

/** A fun or other picture may show several animals, people and tags. */
export const funOrOther = (d: SendDialog): boolean => d.kind === 'fun' || d.kind === 'other';

export const chosenUid = (d: SendDialog): string | null => $<HTMLSelectElement>('#spUnit', d.box)?.value || null;

/** The choices as they stand, for the camera screen's return and for sending. */
export function readDraft(d: SendDialog): PictureDraft {
  return {
    kind: d.kind, uid: chosenUid(d), tag: $<HTMLInputElement>('#spTag', d.box)?.value ?? '',
    note: $<HTMLTextAreaElement>('#spNote', d.box)?.value.trim() ?? '', more: d.more, pids: d.pids, tags: d.tags,
  };
}
