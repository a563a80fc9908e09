import type { OpenRecord } from './open-record';

export interface Paddock extends OpenRecord {
  loc: string;
}

export interface Graze extends OpenRecord {
  gid: string;
}

export interface GrassCheck extends OpenRecord {
  id: string;
}
