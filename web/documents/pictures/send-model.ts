// What sending a picture writes: the tags typed, the check that a fun or other picture shows
// someone or something, and the records of one send, with the words shown afterwards.
import type { NewRecord } from '../../core/log/new-record';
import { recordMaker } from '../../core/log/new-record';
import type { AppState } from '../../core/state/app-state';
import { unitEdit } from '../../core/records/animals/unit-records';
import { unitPhoto } from '../../core/records/animals/unit-photos';
import type { PictureKind } from './picture-kinds';

export const MAX_TAGS = 12;
export const TAG_LENGTH = 30;

const picAdd = recordMaker<{
  id: string; photo: string; date: string; by: string | null; uids: string[]; pids: string[]; tags: string[]; note: string;
}>('pic.add');
const photoSubmit = recordMaker<{
  id: string; uid: string | null; kind: 'official' | 'tag'; photo: string; tag: string; note: string; by: string | null; ear?: 'L' | 'R';
}>('photo.submit');

/** One typed tag as stored: lower case, no leading "#", at most 30 characters; empty when nothing is left. */
export function tagWord(text: string): string {
  return text.trim().replace(/^#+/, '').trim().toLowerCase().slice(0, TAG_LENGTH);
}

/** The tags with the typed text added (split at commas), without repeats, at most twelve. */
export function addTags(tags: readonly string[], typed: string): string[] {
  const out = [...tags];
  for (const part of typed.split(',')) {
    const word = tagWord(part);
    if (word && !out.includes(word) && out.length < MAX_TAGS) out.push(word);
  }
  return out;
}

export interface SendInput {
  kind: PictureKind;
  uid: string | null;
  more: string[];
  pids: string[];
  tags: string[];
  note: string;
  tagText: string;
  ear: 'L' | 'R';
  by: string | null;
  parentMode: boolean;
  today: string;
  photo: string;
  picId: string;
  subId: string;
}

export interface SendResult {
  records: NewRecord[];
  /** The pop-up for a new fun picture, else null. */
  cheer: string | null;
  toast: string | null;
}

/** The animals of a fun or other picture: the chosen one and the further ones, without repeats. */
export function pictureAnimals(uid: string | null, more: readonly string[]): string[] {
  return [...new Set([...(uid ? [uid] : []), ...more])];
}

/** Fun and other pictures need an animal, a person or a tag. */
export function showsSomething(input: Pick<SendInput, 'uid' | 'more' | 'pids' | 'tags'>): boolean {
  return pictureAnimals(input.uid, input.more).length > 0 || input.pids.length > 0 || input.tags.length > 0;
}

const nameOf = (state: AppState, uid: string): string => {
  const unit = state.units.get(uid);
  return unit?.name || unit?.tag || 'it';
};

const isRabbit = (state: AppState, uid: string | null): boolean => !!uid && state.units.get(uid)?.species === 'rabbit';

function funOrOther(state: AppState, input: SendInput): SendResult {
  const uids = pictureAnimals(input.uid, input.more);
  const by = input.by;
  const sender = by ? state.people.get(by)?.name ?? '' : '';
  const records: NewRecord[] = uids.map((uid) => input.kind === 'fun'
    ? unitPhoto({ uid, slot: 'fun', photo: input.photo, by, date: input.today })
    : unitPhoto({ uid, slot: 'gallery', photo: input.photo, by, kid: true, caption: input.note || (sender ? `From ${sender}` : ''), date: input.today }));
  records.push(picAdd({ id: input.picId, photo: input.photo, date: input.today, by, uids, pids: input.pids, tags: input.tags, note: input.note }));
  const tagged = input.pids.filter((p) => p !== by).map((p) => state.people.get(p)?.name ?? '').filter(Boolean).join(', ');
  if (input.kind === 'fun' && uids.length > 0) {
    const whose = uids.length === 1 ? `${nameOf(state, uids[0] ?? '')}'s` : 'Their';
    return { records, cheer: `📸 ${whose} new picture is up!${tagged ? ` (${tagged} tagged)` : ''}`, toast: null };
  }
  return { records, cheer: null, toast: `📸 Sent${tagged ? ` - ${tagged} tagged` : ''}` };
}

/** The records of one send and what is shown afterwards. */
export function sendRecords(state: AppState, input: SendInput): SendResult {
  if (input.kind === 'fun' || input.kind === 'other') return funOrOther(state, input);
  const kind = input.kind;
  const uid = input.uid;
  const rabbit = isRabbit(state, uid);
  if (input.parentMode && uid) {
    const unit = state.units.get(uid);
    const name = nameOf(state, uid);
    if (kind === 'official') {
      return { records: [unitPhoto({ uid, photo: input.photo, keepOld: true })], cheer: null, toast: `${name}'s head shot is set` };
    }
    const right = rabbit && input.ear === 'R';
    const records = [unitPhoto({ uid, photo: input.photo, slot: right ? 'id2' : 'id', keepOld: true })];
    const typed = input.tagText.trim();
    const onRecord = right ? unit?.tag2 ?? '' : unit?.tag ?? '';
    if (typed && typed !== onRecord) {
      records.push(unitEdit({ uid, fields: right ? { tag2: typed } : { tag: typed, tagFrom: input.today } }));
    }
    return { records, cheer: null, toast: right ? `${name}'s right ear picture is on the record` : `${name}'s tag picture is on the record` };
  }
  const sub = {
    id: input.subId, uid, kind, photo: input.photo, tag: kind === 'tag' ? input.tagText.trim() : '', note: input.note, by: input.by,
    ...(kind === 'tag' && rabbit ? { ear: input.ear } : {}),
  };
  return { records: [photoSubmit(sub)], cheer: null, toast: 'Sent - a parent will check it' };
}
