export interface Device {
  dev: string;
  name: string;
  kind: 'pc' | 'phone';
  pid: string | null;
  parent: boolean;
  treat?: boolean;
  retired?: string;
  ver?: string;
  seen: string;
}

export interface TermsAgreement {
  v: number;
  by: string;
  dev: string;
  at: string;
}

export interface SitterPerms {
  animals: boolean;
  map: boolean;
  eggs: boolean;
  feed: boolean;
  milk: boolean;
  treat: boolean;
  emergency: boolean;
  notes: boolean;
}

export interface SitterLink {
  sid: string;
  name: string;
  from: string;
  to: string;
  pin: string;
  secret: string;
  pids: string[];
  perms: SitterPerms;
  note: string;
  phone: string;
  vet: string;
  vetPhone: string;
  made: string;
  by: string;
  stopped?: string;
}

export interface ChangeRequest {
  rid: string;
  at: string;
  dev: string;
  by: string | null;
  target: string;
  what: 'remove' | 'add' | 'edit';
  kind: string;
  data: Record<string, unknown> | null;
  label: string;
  status: 'waiting' | 'ok' | 'no';
  decided: { at: string; reason: string } | null;
}
