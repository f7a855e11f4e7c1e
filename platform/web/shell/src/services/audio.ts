// The background music and the sound effects. Browsers refuse to start sound before the player
// touched the page.
//
// The music is a track decoded once into a Web Audio buffer and looped in a context of its own. A
// track is most of a first visit's download, so nothing is fetched until the first touch or key on
// the game after it asked for the music (a touch on the page's own layers, such as the first
// start's consent dialog, does not count). The music pauses while the page is hidden (a forgotten
// tab stays asleep) or the sound is off, and goes on after. Tracks are Opus where the browser plays
// it, MP3 elsewhere.
//
// The effects are short buffers played through one Web Audio context, each decoded once, so a
// burst of taps costs a few buffer sources and no new elements. A running context renders silence
// all the time, so it is suspended once the last effect has ended and while the page is hidden.

// The music's context asks for the largest output buffer the browser gives (it caps the hint;
// Chromium here gives 0.19 s). An audio element, or a context made for the effects, hands the
// output 10 ms at a time, and at rest the page then spent 4 times the CPU of the rest of the game
// on the music alone (bench/web); with this buffer it wakes a twentieth as often. A late start or
// pause of the music is not heard as late.
const MUSIC_LATENCY_SECONDS = 1;

// At most this many effects sound at once, and one effect does not start again within this many
// milliseconds: fast taps make a rattle, not a roar.
const MAX_VOICES = 6;
const MIN_REPEAT_MS = 45;
// The context stays running this long after the last effect, so a burst of taps does not suspend
// and resume it between every two.
const IDLE_SUSPEND_MS = 1500;

/** A Web Audio context, or null where the browser has none or refuses one. */
function newContext(options?: AudioContextOptions): AudioContext | null {
  if (typeof AudioContext === 'undefined') return null;
  try {
    return new AudioContext(options);
  } catch {
    return null;
  }
}

/** The sound at url decoded for the context; null, with a warning naming what, when it cannot be. */
function decode(context: AudioContext, url: string, what: string): Promise<AudioBuffer | null> {
  return fetch(url)
    .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(`${r.status}`))))
    .then((bytes) => context.decodeAudioData(bytes))
    .catch(() => {
      console.warn(`Thornvale: ${what} cannot be played.`);
      return null;
    });
}

export class LoopAudio {
  private track = '';
  // Made at the first touch on the game after it asked for music; null before.
  private music: AudioContext | null = null;
  // The track decoded (by address) and the source looping it.
  private musicBuffer: { src: string; buffer: Promise<AudioBuffer | null> } | null = null;
  private musicSource: { src: string; node: AudioBufferSourceNode } | null = null;
  private muted = false;
  private waitingForGesture = false;
  private readonly extension: string;

  private context: AudioContext | null = null;
  private readonly buffers = new Map<string, Promise<AudioBuffer | null>>();
  private readonly lastStart = new Map<string, number>();
  private voices = 0;
  private idleTimer: ReturnType<typeof setTimeout> | null = null;
  /** Every effect started, by name, in order (what the browser tests read). */
  readonly effectsPlayed: string[] = [];

  constructor(
    private readonly folder: string,
    private readonly doc: Document = document,
  ) {
    const probe = doc.createElement('audio');
    this.extension = probe.canPlayType('audio/ogg; codecs=opus') ? 'opus' : 'mp3';
    doc.addEventListener('visibilitychange', () => this.onVisibility());
    // The context is made inside a touch, where the browser lets it start; it then waits
    // suspended for the first effect.
    const view = doc.defaultView ?? window;
    const unlock = () => {
      view.removeEventListener('pointerdown', unlock, true);
      view.removeEventListener('keydown', unlock, true);
      const context = this.audioContext();
      if (context) void context.resume().then(() => this.idleLater(), () => undefined);
    };
    view.addEventListener('pointerdown', unlock, true);
    view.addEventListener('keydown', unlock, true);
  }

  playLoop(track: string): void {
    if (!track) return;
    this.track = track;
    if (this.music) this.updateMusic();
    else this.waitForGesture();
  }

  setMute(mute: boolean): void {
    this.muted = mute;
    this.updateMusic();
  }

  isMuted(): boolean {
    return this.muted;
  }

  /** The track's address in the format this browser plays, or '' before the game asked for one. */
  source(): string {
    if (!this.track) return '';
    const path = this.track.split('/').map(encodeURIComponent).join('/');
    return new URL(`${this.folder}${path}.${this.extension}`, this.doc.baseURI).href;
  }

  /**
   * What the music does, for the browser tests: null before its first touch; the track's address
   * (empty until one is decoded), whether it loops and whether it sounds now.
   */
  musicState(): { src: string; loop: boolean; playing: boolean } | null {
    if (!this.music) return null;
    const source = this.musicSource;
    return {
      src: source?.src ?? '',
      loop: source?.node.loop ?? false,
      playing: source !== null && source.src === this.source() && this.music.state === 'running',
    };
  }

  /** The effects' context state: 'none' before the first touch. */
  effectsState(): string {
    return this.context?.state ?? 'none';
  }

  playEffect(name: string): void {
    if (this.muted || !/^[a-z][a-z0-9-]*$/.test(name)) return;
    const now = performance.now();
    if (now - (this.lastStart.get(name) ?? -Infinity) < MIN_REPEAT_MS || this.voices >= MAX_VOICES) return;
    // Before the first touch nothing may sound: nothing is fetched either.
    const context = this.context;
    if (!context) return;
    this.lastStart.set(name, now);
    this.effectsPlayed.push(name);
    this.keepAwake();
    void this.buffer(context, name).then((buffer) => {
      // An effect that arrives late (its first decoding) is still wanted only shortly after.
      if (!buffer || this.muted || performance.now() - now > 250 || this.doc.visibilityState === 'hidden') {
        this.idleLater();
        return;
      }
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      this.voices++;
      source.onended = () => {
        this.voices--;
        this.idleLater();
      };
      source.start();
    });
  }

  private audioContext(): AudioContext | null {
    this.context ??= newContext();
    return this.context;
  }

  private keepAwake(): void {
    if (this.idleTimer !== null) clearTimeout(this.idleTimer);
    this.idleTimer = null;
    const context = this.context;
    if (context && context.state === 'suspended' && this.doc.visibilityState !== 'hidden')
      void context.resume().catch(() => undefined);
  }

  private idleLater(): void {
    if (this.voices > 0 || this.idleTimer !== null) return;
    this.idleTimer = setTimeout(() => {
      this.idleTimer = null;
      if (this.voices === 0 && this.context?.state === 'running') void this.context.suspend().catch(() => undefined);
    }, IDLE_SUSPEND_MS);
  }

  private buffer(context: AudioContext, name: string): Promise<AudioBuffer | null> {
    let pending = this.buffers.get(name);
    if (!pending) {
      const url = new URL(`${this.folder}effects/${name}.wav`, this.doc.baseURI).href;
      pending = decode(context, url, `the sound effect "${name}"`);
      this.buffers.set(name, pending);
    }
    return pending;
  }

  /** Plays the music when it is wanted (a track, sound on, the page shown) and stops it otherwise. */
  private updateMusic(): void {
    const context = this.music;
    if (!context) return;
    const src = this.source();
    const wanted = src !== '' && !this.muted && this.doc.visibilityState !== 'hidden';
    // Silent music still costs its rendering: the context waits suspended where it is.
    if (!wanted) {
      if (context.state === 'running') void context.suspend().catch(() => undefined);
      return;
    }
    if (this.musicSource?.src === src) {
      if (context.state !== 'running') void context.resume().catch(() => undefined);
      return;
    }
    if (this.musicBuffer?.src !== src) {
      const buffer = decode(context, src, `the music track "${this.track}"`);
      this.musicBuffer = { src, buffer };
      void buffer.then((decoded) => {
        if (this.musicBuffer?.src !== src) return;
        if (decoded) this.startMusic(context, src, decoded);
        else if (!this.musicSource && context.state === 'running') void context.suspend().catch(() => undefined);
      });
    }
  }

  private startMusic(context: AudioContext, src: string, buffer: AudioBuffer): void {
    this.musicSource?.node.stop();
    this.musicSource?.node.disconnect();
    const node = context.createBufferSource();
    node.buffer = buffer;
    node.loop = true;
    node.connect(context.destination);
    node.start();
    this.musicSource = { src, node };
    // Muted or hidden meanwhile: the context is suspended again.
    this.updateMusic();
  }

  private waitForGesture(): void {
    if (this.waitingForGesture) return;
    this.waitingForGesture = true;
    const view = this.doc.defaultView ?? window;
    const go = (e: Event) => {
      if (e.target instanceof Element && e.target.closest('#overlays')) return;
      view.removeEventListener('pointerdown', go, true);
      view.removeEventListener('keydown', go, true);
      this.waitingForGesture = false;
      // Made inside the touch, where the browser lets it start.
      this.music ??= newContext({ latencyHint: MUSIC_LATENCY_SECONDS });
      if (!this.music) return;
      // Sound off: nothing is fetched until it is on again.
      this.updateMusic();
    };
    view.addEventListener('pointerdown', go, true);
    view.addEventListener('keydown', go, true);
  }

  private onVisibility(): void {
    const hidden = this.doc.visibilityState === 'hidden';
    if (hidden) {
      if (this.idleTimer !== null) clearTimeout(this.idleTimer);
      this.idleTimer = null;
      if (this.context?.state === 'running') void this.context.suspend().catch(() => undefined);
    }
    this.updateMusic();
  }
}
