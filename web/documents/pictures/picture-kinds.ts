// The four kinds of picture anyone can send, as the send dialog offers them.
export type PictureKind = 'fun' | 'other' | 'official' | 'tag';

export interface PictureKindRow {
  key: PictureKind;
  icon: string;
  label: string;
  help: string;
}

export const PICTURE_KINDS: readonly PictureKindRow[] = [
  { key: 'fun', icon: '🐾', label: 'Fun picture', help: "Goes up right away - it shows on the animal's chores" },
  { key: 'other', icon: '📸', label: 'Other picture', help: 'Show, growth, an injury... goes in its photos' },
  { key: 'official', icon: '🏅', label: 'Official head shot', help: 'For pedigrees and sale sheets - a parent OKs it' },
  { key: 'tag', icon: '🏷', label: 'Tag / tattoo / band', help: 'The ID picture - a parent OKs it' },
];

export function pictureKind(key: string): PictureKindRow {
  return PICTURE_KINDS.find((k) => k.key === key) ?? (PICTURE_KINDS[0] as PictureKindRow);
}
